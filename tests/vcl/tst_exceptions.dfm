object ThrowingForm: TThrowingForm
  Caption = 'Throwing'
  ClientHeight = 262
  ClientWidth = 334
  OnCreate = FormCreate
  object Button1: TButton
    Left = 10
    Top = 4
    Width = 75
    Height = 25
    Caption = 'Button1'
    OnClick = Button1Click
  end
end
