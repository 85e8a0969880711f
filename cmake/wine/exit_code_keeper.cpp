// Runs a program under wine and writes the exit code that Windows gives it
// into a file: exit_code_keeper CODE_FILE PROGRAM [ARGUMENTS...]
//
// Wine's server ends a process's Unix side with SIGKILL half a second after
// the process has ended for Windows. On a busy machine that often falls
// within the C library's own exit, after the program has returned its
// code, and the shell then sees "Killed". The code Windows keeps for the
// process is its real result; it is written down here before this program
// ends, where the same can happen to it.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// A path of the Unix side (as wine's command line passes one) names the
// same file through wine's drive Z:, the Unix root.
std::wstring WindowsPath(const wchar_t* path) {
  std::wstring result = path;
  if (!result.empty() && result.front() == L'/') result.insert(0, L"Z:");
  return result;
}

// One argument quoted so that the program's C runtime reads it back as it
// stands: backslashes are literal except before a quote, where each of them
// and the quote itself are escaped.
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
  if (!line.empty()) line += L' ';
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += argument;
    return;
  }
  line += L'"';
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fputs("usage: exit_code_keeper CODE_FILE PROGRAM [ARGUMENTS...]\n", stderr);
    return 2;
  }
  std::wstring commandLine;
  AppendQuoted(commandLine, WindowsPath(argv[2]));
  for (int i = 3; i < argc; ++i) AppendQuoted(commandLine, argv[i]);

  // The program shares this one's input, output and error.
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
    std::fprintf(stderr, "exit_code_keeper: cannot start %ls (error %lu)\n", argv[2], GetLastError());
    return 2;
  }
  CloseHandle(process.hThread);
  DWORD code = 0;
  if (WaitForSingleObject(process.hProcess, INFINITE) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(process.hProcess, &code)) {
    std::fprintf(stderr, "exit_code_keeper: lost %ls (error %lu)\n", argv[2], GetLastError());
    return 2;
  }
  CloseHandle(process.hProcess);

  FILE* file = _wfopen(WindowsPath(argv[1]).c_str(), L"w");
  if (file == nullptr || std::fprintf(file, "%lu\n", static_cast<unsigned long>(code)) < 0 || std::fclose(file) != 0) {
    std::fprintf(stderr, "exit_code_keeper: cannot write the exit code %lu to %ls\n", static_cast<unsigned long>(code),
                 argv[1]);
    return 2;
  }
  return code == 0 ? 0 : 1;
}
