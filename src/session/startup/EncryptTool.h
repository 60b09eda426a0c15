#pragma once
// The launcher's helper: prints the encrypted form of a login or password for the command line,
// or creates the key file. The program xjv_encrypt is this routine and nothing else.

#include <QStringList>
#include <QTextStream>

namespace session {

// arguments without the program name:
//   <key file> <text>        the encrypted form of text, on one line of 'out'
//   <key file> -             the same for the first line of 'in' (keeps the text out of ps and history)
//   --new-key <key file>     a new key file, readable by its owner only
// Returns 0 on success, 2 for a wrong call, 1 when the key or the file fails (message on 'err').
int runEncryptTool(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err);

}  // namespace session
