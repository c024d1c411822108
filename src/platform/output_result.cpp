/*
 * Logs a failed result's reason without added quotes and passes every result through.
 */
#include "platform/output_result.h"

#include <QLoggingCategory>

namespace velmora {

OutputResult Logged(const QLoggingCategory& category, OutputResult result) {
    if (!result.ok) qCWarning(category).noquote() << result.reason;
    return result;
}

}  // namespace velmora
