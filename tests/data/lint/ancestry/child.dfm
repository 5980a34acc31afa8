inherited frmChild: TfrmChild
  Caption = 'Child'
  inherited edtName: TEdit
    Visible = False
  end
  object edtAge: TEdit
    Left = 16
    Top = 48
  end
  inherited Korvane1: TKorvane
    Component = (
      'edtName;TEdit;Name;2;6;'
      'edtAge;TEdit;Age;2;5;0;1;-1;;'
      'edtGone;TEdit;Gone;2;6;')
  end
end
