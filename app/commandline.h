#pragma once

#include <QStringList>

// The program without a window: subcommands for order desks and scripts. Output goes to
// standard output, messages to standard error, both in UTF-8.
namespace CommandLine {

// What the arguments ask for, decided from them alone before any application object exists:
// the window (no arguments, an existing file with one of the suffixes .asa, .asaw and .asao,
// or one of Qt's own options first), or a subcommand, the help or the version; any other word
// is told that it is no command, without a window. Only a subcommand that paints (a PDF) needs the
// Gui application; it then runs on the offscreen platform unless another one is asked for.
enum class Front { Window, Text, Painting };
Front front(int argc, char *argv[]);

// Whether the arguments ask for a help text, which a person reads in the desktop's language.
bool wantsHelp(const QStringList &arguments);

// Runs what the application's arguments ask for and returns the exit code: 0 done, 1 some
// catalog number is not valid, 2 a usage or file error (told in one line).
int run(const QStringList &arguments);

} // namespace CommandLine
