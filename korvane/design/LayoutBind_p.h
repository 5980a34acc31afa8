#pragma once
// Reading a dialog's layout and finding its controls in it. Names are found ignoring case, as the form
// reader finds components. A name missing from the layout, or a control of another class, fails at once
// with the name, instead of leaving a null pointer to trip on later.
#include <string>

#include <korvane/platform/components/Classes.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/runtime/Exceptions.h>

namespace korvane
{

// The component named Name that Root owns, as a T; EComponentError when there is none of that class.
template <class T> T* BindComponent(rtl::TComponent& Root, const char* Name)
{
    rtl::TComponent* Found = Root.FindComponent(Name);
    auto* Result = dynamic_cast<T*>(Found);
    if (!Result)
        throw rtl::EComponentError(Found ? std::string("Component ") + Name + " of " + Root.Name() +
                                               " is a " + Found->ClassName()
                                         : std::string("Component ") + Name + " not found in " + Root.Name());
    return Result;
}

// The same, into the field that holds the control.
template <class T> void Bind(rtl::TComponent& Root, T*& Field, const char* Name)
{
    Field = BindComponent<T>(Root, Name);
}

// What a dialog reads its layout with. The layout's controls are made from the registered classes, and
// registering is the program's own call, made once before any dialog opens: a dialog opened before it
// names that call instead of failing on a bare "Class TRadioGroup not found".
inline rtl::TReadOptions DialogLayoutOptions()
{
    rtl::TReadOptions Options;
    Options.OnUnknownClass = [](const std::string& ClassName) -> const rtl::TClassInfo*
    {
        throw rtl::EClassNotFound("Class " + ClassName +
                                  " not found: the program registers the classes with "
                                  "korvane::RegisterPackageClasses() (or rtl::RegisterPlatformClasses()) "
                                  "before it opens a dialog");
    };
    return Options;
}

} // namespace korvane
