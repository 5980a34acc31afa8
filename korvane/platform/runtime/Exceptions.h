#pragma once
// The run-time library's exception classes. Every error the platform raises derives from Exception.
#include <stdexcept>
#include <string>

namespace rtl
{

// Keeps the whole message, NUL bytes included (a message may quote what the user typed).
class Exception : public std::runtime_error
{
  public:
    explicit Exception(const std::string& Message) : std::runtime_error(Message), FMessage(Message) {}
    const std::string& Message() const { return FMessage; }

  private:
    std::string FMessage;
};

// A text that a conversion routine cannot read: "'abc' is not a valid integer value".
class EConvertError : public Exception
{
    using Exception::Exception;
};

// List index out of bounds and the like.
class EListError : public Exception
{
    using Exception::Exception;
};

// Duplicate or invalid component names.
class EComponentError : public Exception
{
    using Exception::Exception;
};

// Streaming errors: the form reader raises EReadError, the writer EWriteError.
class EFilerError : public Exception
{
    using Exception::Exception;
};
class EReadError : public EFilerError
{
  public:
    using EFilerError::EFilerError;
    // The place the form reader found the fault, apart from the message, for callers that lay it out
    // their own way; empty (Line 0) when unknown. In a binary file Line is the byte offset (Offset set).
    std::string FileName;
    int Line = 0;
    bool Offset = false;
    std::string Path;   // the property path, "Form1.Edit1.Text" ("form" for the form itself)
    std::string Reason; // the message without the place
};
class EWriteError : public EFilerError
{
    using EFilerError::EFilerError;
};
class EClassNotFound : public EFilerError
{
    using EFilerError::EFilerError;
};

// File creation or replacement failed.
class EFCreateError : public Exception
{
    using Exception::Exception;
};

} // namespace rtl
