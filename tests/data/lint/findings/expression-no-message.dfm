object frmNoMessage: TfrmNoMessage
  Caption = 'Lint'
  object edtName: TEdit
    Left = 16
    Top = 16
  end
  object edtAge: TEdit
    Left = 16
    Top = 16
  end
  object cmbCountry: TComboBox
    Left = 16
    Top = 16
  end
  object chkAgree: TCheckBox
    Left = 16
    Top = 16
  end
  object lblName: TLabel
    Left = 16
    Top = 16
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    Expression = 'chkAgree'
    ValidateVisible = True
    ExpressionSeverity = svError
    Component = (
      'chkAgree;TCheckBox;Agree;2;6;')
  end
end
