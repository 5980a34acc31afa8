object frmBase: TfrmBase
  Caption = 'Base'
  object edtName: TEdit
    Left = 16
    Top = 16
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    ValidateVisible = True
    ExpressionSeverity = svError
    Component = (
      'edtName;TEdit;Name;2;6;')
  end
end
