object frmPages: TfrmPages
  Caption = 'Pages'
  object pcMain: TPageControl
    Left = 8
    Top = 8
    Width = 300
    Height = 200
    ActivePage = tsName
    object tsName: TTabSheet
      Caption = 'Name'
      object edtName: TEdit
        Left = 8
        Top = 8
      end
    end
    object tsAddress: TTabSheet
      Caption = 'Address'
      object pnlStreet: TPanel
        Left = 8
        Top = 8
        object edtStreet: TEdit
          Left = 8
          Top = 8
        end
      end
      object chkPost: TCheckBox
        Left = 8
        Top = 40
        Enabled = False
      end
    end
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    ValidateVisible = True
    ExpressionSeverity = svError
    Component = (
      'edtName;TEdit;Name;2;6;'
      'edtStreet;TEdit;Street;2;6;'
      'chkPost;TCheckBox;Post;2;6;')
  end
end
