object AddressFrame: TAddressFrame
  Left = 0
  Top = 0
  Width = 320
  Height = 60
  TabOrder = 0
  TabStop = True
  OnEnter = FrameEnter
  object edtStreet: TEdit
    Left = 64
    Top = 4
    Width = 249
    Height = 21
    TabOrder = 0
  end
end
