/*
 * Walks the ownership tree of a loaded layout and passes its captions and hints through the
 * translation, using the published property tables instead of knowing the classes.
 */
#include <korvane/design/LayoutText_p.h>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/runtime/Translate.h>

namespace korvane
{

void TranslateLayout(rtl::TComponent& Root)
{
    const rtl::TPropertyTable& Properties = Root.ClassType().Properties();
    for (const char* Name : {"Caption", "Hint"})
    {
        const rtl::TPropInfo* P = Properties.Find(Name);
        // Classes without such a property, or with one that is no string or cannot be both read
        // and written, are passed over.
        if (!P || P->Kind != rtl::TPropKind::pkString || !P->GetString || !P->SetString) continue;
        const std::string Text = P->GetString(Root);
        if (Text.empty()) continue;
        // Only a changed text is set: untranslated, a control sees no change at all.
        std::string Translated = rtl::Tr(Text);
        if (Translated != Text) P->SetString(Root, Translated);
    }
    for (int I = 0; I < Root.ComponentCount(); ++I)
        TranslateLayout(*Root.Components(I));
}

} // namespace korvane
