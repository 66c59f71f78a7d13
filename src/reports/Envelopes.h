#pragma once

#include "printing/PrinterSettings.h"
#include "printing/Report.h"
#include "reports/ReportChoices.h"

#include <QString>

#include <optional>

namespace zeb {

class CDataFileTable;

/// Whether envelopes can be printed on the paper of the last set-up.
[[nodiscard]] bool IsEnvelopePaper(const PrinterSettings& settings);

/// The page of an envelope: on screen always 8000 by 4000, on the printer the paper, turned when it is an
/// envelope, which is fed with its short side first.
[[nodiscard]] QSize EnvelopePage(const PrinterSettings& settings, Output output);

/// The return address as the setting stores it: one line, '|' between the lines, no CR.
[[nodiscard]] QString StoredAddress(const QString& text);
/// The same with CR LF between the lines again.
[[nodiscard]] QString ReadAddress(const QString& stored);

/// One envelope for each contact that `choices` select, in their order, from the home or business address.
[[nodiscard]] Report PhoneBookEnvelopes(const CDataFileTable& phoneBook,
                                        const PhoneBookReportChoices& choices, const QString& returnAddress,
                                        const QSize& page, Output output, const ReportForms& forms);

/// The return address goes beside or below the pictures when they are there.
struct EnvelopePictures {
    std::optional<CReportPicture> top;  ///< FROMTOP.BMP, 3000 by 500.
    std::optional<CReportPicture> left; ///< FROMLEFT.BMP, 500 by 1000.
};

/// One envelope with the texts as they stand.
[[nodiscard]] Report SingleEnvelope(const QString& delivery, const QString& returnAddress, const QSize& page,
                                    Output output, const EnvelopePictures& pictures);

} // namespace zeb
