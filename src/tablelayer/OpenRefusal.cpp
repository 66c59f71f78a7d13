/*
 * Turns the error of a failed table open into one message for the user. A lock returns the
 * caller's text unchanged. Otherwise the table's own problem is looked at first, then the system's
 * error number, and last the error's own message.
 */
#include "tablelayer/OpenRefusal.h"

#include <cerrno>

namespace zeb {
namespace {

// Starts with a blank because it follows the full stop that ends each reason.
constexpr const char* Untouched = " Nothing has been changed.";

QString Reason(const QString& name, const QString& folder, const Error& error) {
    switch (error.problem) {
    case OpenProblem::NotATable:
        return QString(
                   "its header is damaged, so it cannot be read as a table. Put %1.DBF back from your "
                   "backup.")
            .arg(name);
    case OpenProblem::OtherFields:
        return QString(
                   "its fields are not those of the organiser's %1 table. Move it out of %2 to start the "
                   "table afresh, or put the organiser's own back from your backup.")
            .arg(name, folder);
    case OpenProblem::MemoMissing:
        return QString("its memo file %1.DBT is missing. Put %1.DBT back beside it from your backup.")
            .arg(name);
    case OpenProblem::MemoDamaged:
        return QString("its memo file %1.DBT is damaged. Put %1.DBT back from your backup.").arg(name);
    // No fault in the table itself, so the system's error number below picks the reason.
    case OpenProblem::None:
        break;
    }
    switch (error.system) {
    case ENOSPC:
    case EDQUOT:
        return QString("the disk of %1 is full. Make room on it and start again.").arg(folder);
    case EACCES:
    case EPERM:
    case EROFS:
        return QString("the data folder %1 cannot be written. Make it yours to write and start again.")
            .arg(folder);
    default:
        return QString::fromStdString(error.message) + '.';
    }
}

} // namespace

QString OpenRefusal(const QString& name, const QString& folder, const Error& error, const QString& heldText) {
    if (error.code == ErrorCode::Locked)
        return heldText;
    // One `arg` call fills the three places in a single pass, so a "%1" within a folder's name
    // stays as it is.
    return QString("Unable to Open file %1.DBF: %2%3").arg(name, Reason(name, folder, error), Untouched);
}

} // namespace zeb
