object frmAvailableComponent: TfrmAvailableComponent
  Left = 293
  Top = 167
  Width = 139
  Height = 210
  BorderStyle = bsSizeToolWin
  Caption = 'Components'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  OnClose = FormClose
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object lstComponent: TListBox
    Left = 0
    Top = 0
    Width = 131
    Height = 183
    Align = alClient
    ItemHeight = 13
    Sorted = True
    TabOrder = 0
    OnDblClick = lstComponentDblClick
    OnKeyUp = lstComponentKeyUp
  end
end
