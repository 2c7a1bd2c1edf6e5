#pragma once
// Error classes of the desktop core. Each carries the text the user sees.
#include <stdexcept>
#include <string>

namespace korvan::desk {

// Input/output error: a file cannot be opened, written, or its words are not
// what the reader needs. Readers of whole files catch exactly this class.
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(const std::string& msg) : std::runtime_error(msg) {}
};

// An entry (expression, cell text) cannot be evaluated or assigned.
class EAssignError : public std::runtime_error {
public:
    explicit EAssignError(const std::string& msg) : std::runtime_error(msg) {}
};

// Floating-point failure while evaluating (division by zero, overflow,
// invalid operation): the arithmetic itself failed, not the syntax.
class EMathError : public std::runtime_error {
public:
    explicit EMathError(const std::string& msg) : std::runtime_error(msg) {}
};

// Misuse of a table or graph by the program itself (wrong column type,
// index out of range): a programming error, never a user error.
class ETableError : public std::logic_error {
public:
    explicit ETableError(const std::string& msg) : std::logic_error(msg) {}
};

}  // namespace korvan::desk
