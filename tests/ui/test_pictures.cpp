#include <QImage>
#include <QString>
#include <gtest/gtest.h>

// The hub's pictures are compiled into the program; a window that cannot find one would
// silently show an empty background.
TEST(Pictures, TheHubPicturesLoadFromTheProgramsResources) {
    struct Case {
        const char* path;
        int width, height;
        bool transparent;
    };
    for (const Case c : {Case{":/pictures/hub_background.png", 1600, 1000, false},
                         Case{":/pictures/notice.png", 64, 64, true}}) {
        SCOPED_TRACE(c.path);
        QImage image(QString::fromLatin1(c.path));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
        EXPECT_EQ(image.hasAlphaChannel(), c.transparent);
        if (c.transparent) {
            EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0);
        }
    }
}
