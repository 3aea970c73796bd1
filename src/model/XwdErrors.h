#pragma once
// Error kinds of the game. Every error carries the text that the general
// error box shows; the input/output error also carries its numeric code.

#include <QString>
#include <stdexcept>

class EXwdError : public std::runtime_error {
public:
    explicit EXwdError(const QString& message)
        : std::runtime_error(message.toStdString()), FMessage(message) {}
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};

// File input/output failure: 2 "File not found", 3 "Invalid filename",
// 4 "Too many open files", 5 "File access denied", 100 "Read beyond end of
// file", 101 "Disk full", anything else "I/O error <code>".
class EInOutError : public EXwdError {
public:
    explicit EInOutError(int code) : EXwdError(TextOf(code)), FCode(code) {}
    int Code() const { return FCode; }
    static QString TextOf(int code);

private:
    int FCode;
};

// A setting stored with the wrong kind, or one that cannot be written.
class ESettingsError : public EXwdError {
public:
    using EXwdError::EXwdError;
};

// A stored text (colour, bounds) that does not parse.
class EConvertError : public EXwdError {
public:
    using EXwdError::EXwdError;
};
