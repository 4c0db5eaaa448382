#pragma once
// The forms keep their texts as UTF-8 std::string; Qt wants QString. For the
// Qt side of the platform layer only.
#include <QString>
#include <string>

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }
