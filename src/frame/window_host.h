#pragma once

// What a graph window needs from the screen: its Qt view implements it, tests
// and the batch tool use THeadlessHost. Sizes and positions are in bitmap
// pixels, whatever the screen's device pixel ratio.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <string>

namespace curvex {

enum class TCursorKind { Default, IBeam, Drag, NoDrop };

class TWindowHost {
public:
    virtual ~TWindowHost() = default;
    // The bitmap changed in rect (or wholly): show it now.
    virtual void ImageChanged(const QRect& rect) = 0;
    // The bitmap got a new size.
    virtual void ImageResized() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // The visible part of the scroll box and its scroll position.
    virtual QSize ClientSize() const = 0;
    virtual QPoint ScrollPosition() const = 0;
    virtual void SetScrollPosition(const QPoint& position) = 0;
    virtual void SetImageCursor(TCursorKind cursor) = 0;
    // The typing caret: a blinking 2-pixel bar of height pixels with its top
    // at position, or none.
    virtual void ShowCaret(const QPoint& position, int height) = 0;
    virtual void HideCaret() = 0;
};

class THeadlessHost : public TWindowHost {
public:
    void ImageChanged(const QRect&) override { ++ChangeCount; }
    void ImageResized() override {}
    void SetCaption(const std::string& caption) override { Caption = caption; }
    QSize ClientSize() const override { return Client; }
    QPoint ScrollPosition() const override { return Scroll; }
    void SetScrollPosition(const QPoint& position) override { Scroll = position; }
    void SetImageCursor(TCursorKind cursor) override { Cursor = cursor; }
    void ShowCaret(const QPoint& position, int height) override { Caret = QRect(position.x(), position.y(), 2, height); }
    void HideCaret() override { Caret = QRect(); }

    std::string Caption;
    QSize Client{600, 400};
    QPoint Scroll;
    TCursorKind Cursor = TCursorKind::Default;
    QRect Caret;
    int ChangeCount = 0;
};

} // namespace curvex
