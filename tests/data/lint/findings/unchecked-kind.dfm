object frmKind: TfrmKind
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
  object pnlMain: TPanel
    Left = 16
    Top = 16
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    ValidateVisible = True
    ExpressionSeverity = svError
    Component = (
      'lblName;TLabel;Name;2;6;'
      'pnlMain;TPanel;Main;2;6;')
  end
end
