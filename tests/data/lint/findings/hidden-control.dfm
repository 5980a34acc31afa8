object frmHidden: TfrmHidden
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
  object pnlMore: TPanel
    Visible = False
    object edtCity: TEdit
      Left = 16
      Top = 16
    end
  end
  object edtZip: TEdit
    Left = 16
    Top = 16
    Visible = False
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    ValidateVisible = True
    ExpressionSeverity = svError
    Component = (
      'edtZip;TEdit;Zip;2;6;'
      'edtCity;TEdit;City;2;6;')
  end
end
