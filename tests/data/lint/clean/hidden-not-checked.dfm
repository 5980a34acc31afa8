object frmInvisible: TfrmInvisible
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
  object edtZip: TEdit
    Left = 16
    Top = 16
    Visible = False
    Enabled = False
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    ValidateVisible = False
    ExpressionSeverity = svError
    Component = (
      'edtZip;TEdit;Zip;2;6;')
  end
end
