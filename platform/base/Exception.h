#pragma once
// The class library's exception classes. Exception carries the message that
// the application's exception display shows.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A named resource that does not exist.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

// Creating, opening, reading or writing a file failed.
class EFileError : public Exception {
public:
    using Exception::Exception;
};
