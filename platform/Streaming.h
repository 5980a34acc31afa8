#pragma once
// The form reader and writer over the classic text form format:
//   object Form1: TForm1
//     Caption = 'Sign up'
//     object edtName: TEdit
//       Text = 'Ada'
//     end
//   end
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Classes.h"

namespace rtl
{

// Value readers and writers for DefineProperties (the reader and writer of a stream property).
class TReader : public TFiler
{
public:
    std::int64_t ReadInteger();
    // TODO(streaming): ReadString, ReadBoolean, ReadFloat, ReadIdent, ReadListBegin, EndOfList, ReadListEnd
};

class TWriter : public TFiler
{
public:
    void WriteInteger(std::int64_t Value);
    // TODO(streaming): WriteString, WriteBoolean, WriteFloat, WriteIdent, WriteListBegin, WriteListEnd
};

struct TReadOptions
{
    std::string FileName; // named in error messages
    // A handler name the root does not offer: true accepts it unbound; without a handler it is an EReadError.
    std::function<bool(const std::string& MethodName)> OnUnknownMethod;
    // The root's class is not registered (an application's own form class such as TForm1): the class to
    // read it as, or null to fail.
    std::function<const TClassInfo*(const std::string& ClassName)> OnUnknownRootClass;
};

// Reads a whole form and returns its root, which the caller owns. Errors raise EReadError (or
// EClassNotFound) naming the file, the line and the property path; nothing is left half-created.
std::unique_ptr<TComponent> ReadComponentText(std::string_view Text, const TReadOptions& Options = {});
// Fills an existing root, e.g. a dialog loading its own layout; the root's name is taken from the file.
void ReadComponentText(std::string_view Text, TComponent& Root, const TReadOptions& Options = {});
std::unique_ptr<TComponent> LoadFormFile(const std::string& Path, const TReadOptions& Options = {});

// Writes the canonical text of a root and its children.
std::string WriteComponentText(TComponent& Root);
// Writes to a temporary file beside Path and renames it over Path: a failed save leaves the old file intact.
void SaveFormFile(const std::string& Path, TComponent& Root);

} // namespace rtl
