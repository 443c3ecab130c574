/*
 * Joins a message and the file's trimmed error text with a line break, when there is such text.
 */
#include "platform/file_error.h"

namespace curvex {

std::string WithSystemReason(const std::string& text, const QFileDevice& file)
{
    if (file.error() == QFileDevice::NoError)
        return text;
    const QString reason = file.errorString().trimmed();
    return reason.isEmpty() ? text : text + "\n" + reason.toLocal8Bit().toStdString();
}

} // namespace curvex
