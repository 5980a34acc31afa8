/*
 * Delivers validation messages either as modal boxes, one per call, or into two lists in memory
 * that grow from call to call until their user empties them.
 */
#include <korvane/validation/Presenter.h>

namespace korvane
{

rtl::TMsgDlgType SeverityBoxType(TSeverity Severity)
{
    switch (Severity)
    {
    case TSeverity::svNone:
        return rtl::TMsgDlgType::mtInformation;
    case TSeverity::svWarning:
        return rtl::TMsgDlgType::mtWarning;
    case TSeverity::svError:
        return rtl::TMsgDlgType::mtError;
    }
    // Reached only by a value outside the three enumerators, which then counts as an error.
    return rtl::TMsgDlgType::mtError;
}

void TMessageBoxPresenter::CompilerMessage(const std::string& Message)
{
    rtl::MessageDlg(Message, rtl::TMsgDlgType::mtError, rtl::mbOK, 0);
}

void TMessageBoxPresenter::Summary(rtl::TMsgDlgType DlgType, const std::string& Text)
{
    rtl::MessageDlg(Text, DlgType, rtl::mbOK, 0);
}

void TMessageBoxPresenter::ControlChecked(rtl::TWinControl&, const TRuleReport& Rule)
{
    if (!Rule.Message.empty())
        rtl::MessageDlg(Rule.Message + "\r\n", SeverityBoxType(Rule.Severity), rtl::mbOK, 0);
}

void TCollectingPresenter::CompilerMessage(const std::string& Message)
{
    Boxes.push_back({rtl::TMsgDlgType::mtError, Message});
}

void TCollectingPresenter::Summary(rtl::TMsgDlgType DlgType, const std::string& Text)
{
    Boxes.push_back({DlgType, Text});
}

void TCollectingPresenter::ControlChecked(rtl::TWinControl&, const TRuleReport& Rule)
{
    // Passed checks are kept too, with an empty message, whereas the box presenter stays silent
    // for them.
    LiveChecks.push_back(Rule);
}

TMessageBoxPresenter& DefaultPresenter()
{
    // Made on the first call and shared by all callers, which works because it holds no state.
    static TMessageBoxPresenter Presenter;
    return Presenter;
}

} // namespace korvane
