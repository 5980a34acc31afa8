object frmViews: TForm
  Left = 0
  Top = 0
  Caption = 'Views'
  ClientHeight = 300
  ClientWidth = 400
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object tvOld: TTreeView
    Left = 0
    Top = 0
    Width = 200
    Height = 150
    Indent = 19
    TabOrder = 0
    Items.Data = {
      02000000220000000000000000000000FFFFFFFFFFFFFFFF0000000001000000
      09446F63756D656E74731F0000000100000001000000FFFFFFFFFFFFFFFF0000
      000000000000065265706F72741D0000000200000002000000FFFFFFFFFFFFFF
      FF0000000000000000044D61696C}
  end
  object tvNew: TTreeView
    Left = 200
    Top = 0
    Width = 200
    Height = 150
    Indent = 19
    TabOrder = 1
    Items.NodeData = {
      0101000000230000000000000000000000FFFFFFFFFFFFFFFF00000000010000
      000549006E0062006F007800210000000100000001000000FFFFFFFFFFFFFFFF
      000000000000000004430061006600E900}
  end
  object lvFiles: TListView
    Left = 0
    Top = 150
    Width = 400
    Height = 150
    Columns = <
      item
        Caption = 'Name'
        Width = 200
      end>
    Items.ItemData = {
      0300000002000000000000000000FFFFFFFF0000000000000000}
    TabOrder = 2
    ViewStyle = vsReport
  end
end
