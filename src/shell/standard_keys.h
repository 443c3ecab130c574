#pragma once

#include <QKeySequence>
#include <QList>

namespace curvex {

// keys, in their order, then whatever else the platform binds to standard.
inline QList<QKeySequence> WithPlatformKeys(QList<QKeySequence> keys, QKeySequence::StandardKey standard)
{
    for (const QKeySequence& key : QKeySequence::keyBindings(standard))
        if (!keys.contains(key))
            keys << key;
    return keys;
}

} // namespace curvex
