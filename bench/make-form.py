#!/usr/bin/env python3
"""Writes a generated form of COUNT edit controls and one validator with a rule line for each,
the same text as tests/validation/GeneratedForm.h, to standard output. For forms too large to
build in a benchmark: `bench/make-form.py 5400000 > /tmp/big.dfm` writes about 1 GB."""
import sys


def main():
    if len(sys.argv) != 2 or not sys.argv[1].isdigit():
        sys.exit("usage: make-form.py COUNT")
    count = int(sys.argv[1])
    out = sys.stdout
    out.write("object Form1: TForm\n  Left = 0\n  Top = 0\n  Caption = 'Generated'\n"
              "  ClientHeight = 600\n  ClientWidth = 800\n  Color = clBtnFace\n"
              "  Font.Charset = DEFAULT_CHARSET\n  Font.Color = clWindowText\n  Font.Height = -11\n"
              "  Font.Name = 'MS Sans Serif'\n  Font.Style = []\n  OldCreateOrder = False\n")
    chunk = []
    for i in range(count):
        chunk.append(f"  object edtField{i}: TEdit\n    Left = {8 + i % 4 * 190}\n    Top = {8 + i // 4 % 200 * 24}\n"
                     f"    Width = 180\n    Height = 21\n    TabOrder = {i}\n    Text = 'Text {i}'\n  end\n")
        if len(chunk) == 10000:
            out.write("".join(chunk))
            chunk.clear()
    out.write("".join(chunk))
    out.write("  object Korvane1: TKorvane\n    Version = '1.0.0'\n    ValidateVisible = True\n"
              "    ExpressionSeverity = svNone\n    Component = (")
    chunk.clear()
    for i in range(count):
        chunk.append(f"\n      'edtField{i};TEdit;Field {i};2;0;;3;0;'")
        if len(chunk) == 10000:
            out.write("".join(chunk))
            chunk.clear()
    out.write("".join(chunk))
    out.write(")\n  end\nend\n")


if __name__ == "__main__":
    main()
