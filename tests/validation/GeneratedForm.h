#pragma once
// A generated form as large as wanted: Count edit controls on one form and one validator holding a
// rule line for each (text of at least three characters). Every edit holds a valid text. Written
// as the form writer writes it.
#include <string>

namespace korvane::test
{

inline std::string GeneratedFormText(int Count)
{
    std::string Text;
    Text.reserve(static_cast<std::size_t>(Count) * 190 + 512);
    Text += "object Form1: TForm\n"
            "  Left = 0\n"
            "  Top = 0\n"
            "  Caption = 'Generated'\n"
            "  ClientHeight = 600\n"
            "  ClientWidth = 800\n"
            "  Color = clBtnFace\n"
            "  Font.Charset = DEFAULT_CHARSET\n"
            "  Font.Color = clWindowText\n"
            "  Font.Height = -11\n"
            "  Font.Name = 'MS Sans Serif'\n"
            "  Font.Style = []\n"
            "  OldCreateOrder = False\n";
    for (int I = 0; I < Count; ++I)
    {
        const std::string N = std::to_string(I);
        Text += "  object edtField" + N + ": TEdit\n    Left = " + std::to_string(8 + I % 4 * 190) +
                "\n    Top = " + std::to_string(8 + I / 4 % 200 * 24) +
                "\n    Width = 180\n    Height = 21\n    TabOrder = " + N + "\n    Text = 'Text " + N +
                "'\n  end\n";
    }
    Text += "  object Korvane1: TKorvane\n"
            "    Version = '1.0.0'\n"
            "    ValidateVisible = True\n"
            "    ExpressionSeverity = svNone\n"
            "    Component = (";
    for (int I = 0; I < Count; ++I)
    {
        const std::string N = std::to_string(I);
        Text += "\n      'edtField" + N + ";TEdit;Field " + N + ";2;0;;3;0;'";
    }
    Text += ")\n  end\nend\n";
    return Text;
}

} // namespace korvane::test
