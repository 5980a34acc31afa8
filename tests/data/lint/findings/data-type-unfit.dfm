object frmUnfit: TfrmUnfit
  Caption = 'Lint'
  object edtName: TEdit
    Left = 16
    Top = 16
  end
  object edtCode: TEdit
    Left = 16
    Top = 16
    MaxLength = 4
  end
  object cmbCountry: TComboBox
    Left = 16
    Top = 16
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    ValidateVisible = True
    ExpressionSeverity = svError
    Component = (
      'cmbCountry;TComboBox;Country;2;5;1;1;;;'
      'edtCode;TEdit;Code;2;0;;6;0;')
  end
end
