#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>

namespace {

struct Expected {
    int width, height;
    bool transparent;
};

// Every picture the windows draw, with the size it was made at. A window that cannot find
// its picture would silently show an empty background.
const std::map<QString, Expected>& expectedPictures() {
    static const std::map<QString, Expected> pictures = {
        {":/pictures/hub_background.png", {1600, 1000, false}},
        {":/pictures/notice.png", {64, 64, true}},
        {":/pictures/yearend_background.png", {1600, 1000, false}},
        {":/pictures/postrace_background.png", {1200, 800, false}},
        {":/pictures/stable_background.png", {1600, 1000, false}},
        {":/pictures/auction_background.png", {1600, 1000, false}},
        {":/pictures/lists_background.png", {1600, 1000, false}},
        {":/pictures/tick.png", {32, 32, true}},
        {":/pictures/tick_disabled.png", {32, 32, true}},
    };
    return pictures;
}

}  // namespace

TEST(Pictures, EveryPictureLoadsFromTheProgramsResourcesAtItsSize) {
    for (const auto& [path, e] : expectedPictures()) {
        SCOPED_TRACE(path.toStdString());
        QImage image(path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), e.width);
        EXPECT_EQ(image.height(), e.height);
        EXPECT_EQ(image.hasAlphaChannel(), e.transparent);
        if (e.transparent) {
            EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0);
        }
    }
}

// A picture added to the resources without a size here would go untested, and one listed
// here but dropped from the resources would fail above; both lists must agree.
TEST(Pictures, TheResourcesHoldExactlyThePicturesListed) {
    QStringList found;
    QDirIterator it(":/pictures", QDir::Files);
    while (it.hasNext()) {
        found << it.next();
    }
    found.sort();
    QStringList listed;
    for (const auto& entry : expectedPictures()) {
        listed << entry.first;
    }
    listed.sort();
    EXPECT_EQ(found.join(' ').toStdString(), listed.join(' ').toStdString());
}

// The windows write white and cream text on these backgrounds (over translucent dark
// panels), so most of every background must stay dark.
TEST(Pictures, TheBackgroundsStayDarkOverMostOfTheirArea) {
    for (const auto& [path, e] : expectedPictures()) {
        if (e.transparent) {
            continue;
        }
        SCOPED_TRACE(path.toStdString());
        QImage image(path);
        ASSERT_FALSE(image.isNull());
        long samples = 0, bright = 0;
        for (int y = 0; y < image.height(); y += 5) {
            for (int x = 0; x < image.width(); x += 5) {
                const QRgb p = image.pixel(x, y);
                const double lum = 0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p);
                ++samples;
                bright += lum > 110.0;
            }
        }
        EXPECT_LT(bright * 100, samples * 5) << "more than 5% of the picture is bright";
    }
}
