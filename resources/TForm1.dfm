object Form1: TForm1
  Left = 458
  Top = 253
  BorderIcons = [biSystemMenu]
  Caption = 'Form1'
  ClientHeight = 262
  ClientWidth = 334
  Color = clBtnFace
  Font.Charset = SHIFTJIS_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'ＭＳ Ｐゴシック'
  Font.Style = []
  OldCreateOrder = False
  Position = poMainFormCenter
  Scaled = False
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 12
  object Button1: TButton
    Left = 10
    Top = 4
    Width = 75
    Height = 25
    Caption = 'Button1'
    TabOrder = 0
    OnClick = Button1Click
  end
  object ColorDialog1: TColorDialog
    Left = 40
    Top = 64
  end
end
