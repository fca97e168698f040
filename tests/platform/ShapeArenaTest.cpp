// Shapes made in a window's blocks of memory live as long as someone holds
// them, wherever: the blocks go with their last shape, never before, and the
// shapes draw as shapes made one by one do.

#include "platform/CurveShape.h"
#include "platform/HugePages.h"
#include "platform/Object2D.h"
#include "platform/ShapeArena.h"
#include "platform/StringShape.h"

#ifdef ZORV_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace {

// Lines and names at places and in colours that depend on i.
void fillArena(std::vector<std::shared_ptr<Object2D>> &kept, int count,
          const std::function<std::shared_ptr<CurveShape>()> &line,
          const std::function<std::shared_ptr<StringShape>()> &name)
{
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) {
            auto l = line();
            l->X = l->X2 = i % 150;
            l->Y = i % 97;
            l->Y2 = l->Y + 20;
            l->BorderColor = QColor::fromRgb(QRgb(0xff000000u | unsigned(i * 2654435761u)));
            kept.push_back(l);
        } else {
            auto s = name();
            s->Text = QStringLiteral("Event %1").arg(i);
            s->TextSize = 10;
            s->X = i % 140;
            s->Y = 10 + i % 90;
            s->Rotation = -1.57079632;
            kept.push_back(s);
        }
    }
}

QImage drawnShapes(const std::vector<std::shared_ptr<Object2D>> &shapes)
{
    QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    drawShapes(p, shapes);
    return image;
}

} // namespace

// More shapes than one block holds, most let go at once, the arena itself
// gone before the rest: what is kept reads and draws as shapes made one by
// one (a block given back too early would fault here).
TEST(ShapeArena, ShapesOutliveTheirArenaAndTheShapesBesideThem)
{
    constexpr int count = 40000; // several blocks' worth
    std::vector<std::shared_ptr<Object2D>> fromArena, alone;
    {
        ShapeArena arena;
        fillArena(fromArena, count, [&] { return arena.make<CurveShape>(); }, [&] { return arena.make<StringShape>(); });
    }
    fillArena(alone, count, [] { return std::make_shared<CurveShape>(); }, [] { return std::make_shared<StringShape>(); });
    auto thin = [](std::vector<std::shared_ptr<Object2D>> &shapes) {
        std::vector<std::shared_ptr<Object2D>> kept;
        for (std::size_t i = 0; i < shapes.size(); i += 13)
            kept.push_back(shapes[i]);
        shapes = std::move(kept);
    };
    thin(fromArena);
    thin(alone);
    ASSERT_EQ(fromArena.size(), alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(fromArena[i]->X, alone[i]->X);
        EXPECT_EQ(fromArena[i]->BorderColor, alone[i]->BorderColor);
    }
    EXPECT_TRUE(drawnShapes(fromArena) == drawnShapes(alone));
    // Copies are shapes of their own, of the same kind, made on the heap or
    // in another arena (a picture's waiting shapes), which may go first.
    std::shared_ptr<Object2D> copy = fromArena.back()->clone(), arenaCopy;
    {
        ShapeArena waiting;
        arenaCopy = fromArena.back()->cloneIn(waiting);
    }
    fromArena.clear();
    for (const auto &c : {copy, arenaCopy}) {
        EXPECT_EQ(c->X, alone.back()->X);
        EXPECT_EQ(typeid(*c), typeid(*alone.back()));
    }
    EXPECT_TRUE(drawnShapes({arenaCopy}) == drawnShapes({alone.back()}));
}

// Memory for huge pages: whole huge pages on their boundary, zeroed, of at
// least the length asked for.
TEST(ShapeArena, HugePagesAreWholeAlignedAndZeroed)
{
    const std::optional<HugePages::Mapping> m = HugePages::map(HugePages::size + 12345);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->length, 2 * HugePages::size);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(m->start) % HugePages::size, 0u);
    const auto *bytes = static_cast<const unsigned char *>(m->start);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[m->length - 1], 0);
    HugePages::unmap(*m);
}

// What only a shape in a block holds (its text) is no leak: the leak checker
// scans the blocks too, so that a report under the sanitizers means a leak.
TEST(ShapeArena, WhatOnlyABlockHoldsIsNoLeak)
{
#ifndef ZORV_LEAK_CHECKER
    GTEST_SKIP() << "the leak checker runs only in the sanitizer builds";
#else
    if (__lsan_do_recoverable_leak_check() != 0)
        GTEST_SKIP() << "the process had unreachable memory before the test";
    ShapeArena arena;
    const std::shared_ptr<StringShape> shape = arena.make<StringShape>();
    shape->Text = QStringLiteral("only the block holds this text, %1").arg(42);
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}
