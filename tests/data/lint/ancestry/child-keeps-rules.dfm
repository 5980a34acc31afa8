inherited frmOther: TfrmOther
  Caption = 'Other'
  inherited edtName: TEdit
    Enabled = False
  end
end
