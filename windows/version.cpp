#include "windows/version.h"

#include "windows/program_icon.h"

TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("Version infomation");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientSize(298, 203);
  TFont font;
  font.Name = "Tahoma";
  font.SetHeight(-11);
  SetFont(font);

  Panel1 = NewControl<TPanel>(this, this, 8, 8, 281, 145);
  Panel1->SetBevels(bvLowered, bvRaised);
  ProgramIcon = NewControl<TImage>(this, Panel1, 24, 16, 33, 41);
  ProgramIcon->Stretch = true;
  // The leading :: reaches the free function, which the member of the same name hides here.
  ProgramIcon->Picture.Assign(::ProgramIcon());
  ProductName = NewLabel(this, Panel1, 88, 16, "Pagewright.");
  Version = NewLabel(this, Panel1, 88, 40, "Ver 2.10  (Feb.19.2006)");
  Copyright = NewLabel(this, Panel1, 8, 80, "Copyright (C) 2006 The Pagewright authors");
  URL = NewLabel(this, Panel1, 32, 104, "https://pagewright.example.org/");

  OKButton = NewControl<TButton>(this, this, 111, 164, 75, 25);
  OKButton->SetCaption("OK");
  OKButton->SetDefault(true);
  // Clicking the button closes the box with this result when it is shown modally.
  OKButton->ModalResult = mrOk;
}
