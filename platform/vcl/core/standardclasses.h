#pragma once

// Makes the framework's own component classes (TButton, TPanel,
// TColorDialog) known to stored designs. The application does it as it
// starts.
void RegisterStandardClasses();
