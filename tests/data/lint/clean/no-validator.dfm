object frmPlain: TfrmPlain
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
end
