// Not a test: tells every top-level window of the session that the user's
// regional settings changed, as the Control Panel does after the user picks
// another number format (WM_SETTINGCHANGE for "intl"). The Windows
// installer check runs it under wine after changing the decimal separator
// in the registry, while the installed program runs.
#include <windows.h>

int main() {
  DWORD_PTR result = 0;
  const LRESULT sent = SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                                           SMTO_ABORTIFHUNG, 5000, &result);
  return sent != 0 ? 0 : 1;
}
