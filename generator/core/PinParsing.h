#pragma once
// Port grouping of the top-level module: TPinParsing turns the used pins of
// one connector into ports, merging indexed names (LEDR[3]) into one bus per
// base name, and keeps them in port order.
#include <cstdint>
#include <string>
#include <vector>

class TConnector;

// Negative, zero or positive as A sorts before, with or after B. Characters
// other than letters and digits come first (by their code, the underscore
// among them), then digits, then letters; letters compare without regard to
// case. A name that is the beginning of the other sorts first. Only names that
// are otherwise equal fall back on case: at the first difference in case the
// lower-case letter sorts first.
int ComparePortNames(const std::string& A, const std::string& B);
