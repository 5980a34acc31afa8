#pragma once
// Finding a dialog's controls after its layout was read. Names are found ignoring case, as the form
// reader finds components. A name missing from the layout, or a control of another class, fails at once
// with the name, instead of leaving a null pointer to trip on later.
#include <string>

#include <korvane/platform/components/Classes.h>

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

} // namespace korvane
