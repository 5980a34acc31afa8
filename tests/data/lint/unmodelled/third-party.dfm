object frmThird: TfrmThird
  Caption = 'Third'
  object edtCode: TFancyEdit
    Left = 16
    Top = 16
    Style.Shadow = True
  end
  object edtNote: TFancyEdit
    Left = 16
    Top = 48
  end
  object pnlBox: TPanel
    Left = 16
    Top = 80
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    ValidateVisible = True
    ExpressionSeverity = svError
    Component = (
      'edtCode;TFancyEdit;Code;2;0;;3;0;'
      'edtNote;TEdit;Note;2;6;'
      'pnlBox;TPanel;Box;2;6;')
  end
end
