#pragma once
// The database and the preferences hold account names, provider addresses and
// the parental code's hash: only their owner may read them. Files are made
// 0600 before anything writes to them, their folders 0700.
#include <QString>

namespace private_files {
/// Makes the folder (and each missing parent) with mode 0700. A folder that
/// existed already is narrowed to 0700 when it belongs to this user and is not
/// a shared sticky folder such as /tmp. False when the folder cannot be made.
bool makeFolder(const QString &path);
/// Makes the file empty with mode 0600 when it is missing, and narrows an
/// existing one to 0600. False when neither can be done.
bool makeFile(const QString &path);
/// Narrows the file to 0600 when it exists (nothing when it does not).
void narrowIfPresent(const QString &path);
} // namespace private_files
