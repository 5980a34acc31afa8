#pragma once
// A dialog's layout is written in English; once it is read, its captions and hints are put into the
// user's language (rtl::Tr), so that the .dfm files stay the one layout for every language.
#include <korvane/platform/components/Classes.h>

namespace korvane
{

// Translates the Caption and Hint of Root and of every component it owns, at every depth. A text the
// catalog does not have is left as it is, untouched.
void TranslateLayout(rtl::TComponent& Root);

} // namespace korvane
