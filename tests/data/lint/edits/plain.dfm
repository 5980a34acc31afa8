object frmPlain: TfrmPlain
  Caption = 'Plain'
  object edtName: TEdit
    Left = 120
    Top = 16
  end
  object Korvane1Label: TLabel
    Caption = 'takes the name Korvane1? no: Korvane1Label'
  end
  object chkAgree: TCheckBox
    Left = 16
    Top = 250
  end
  object lstThird: TThirdPartyList
    Sorted = True
  end
end
