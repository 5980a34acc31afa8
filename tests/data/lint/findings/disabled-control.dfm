object frmDisabled: TfrmDisabled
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
  object chkNews: TCheckBox
    Left = 16
    Top = 16
    Enabled = False
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    ValidateVisible = True
    ExpressionSeverity = svError
    Component = (
      'chkNews;TCheckBox;News;1;6;')
  end
end
