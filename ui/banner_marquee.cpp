#include "ui/banner_marquee.h"

#include <cstdint>
#include <limits>

#include "ui/maker.h"

std::int32_t BannerMovingLeft = 0;

namespace {
constexpr ControlId kBanner = ControlId::图片溪篁软件;
constexpr ControlId kHomePicture = ControlId::图片软件主页;
constexpr double kStep = 1.0;
constexpr double kMargin = 20.0;
constexpr double kTolerance = 1e-7;

// Truncates toward zero. A left edge at the very end of the int32 range stays there instead
// of overflowing the conversion.
std::int32_t TruncateToInt32(double value) {
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    if (value <= kLowest) return std::numeric_limits<std::int32_t>::min();
    if (value >= kHighest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

bool Less(double a, double b) {
    return a - b < -kTolerance;
}
bool Greater(double a, double b) {
    return a - b > kTolerance;
}
}  // namespace

void MarqueeStep(MainWindowControls& controls) {
    // Every position is read back from the controls: the window may have moved them, and the
    // test after the move must see where the banner really is.
    if (BannerMovingLeft != 0) {
        const double left = controls.Left(kBanner);
        controls.SetLeft(kBanner, TruncateToInt32(left - kStep));
        const double bound =
            static_cast<double>(controls.Left(kHomePicture)) + controls.Width(kHomePicture) + kMargin;
        const double moved = controls.Left(kBanner);
        if (Less(moved, bound)) BannerMovingLeft = 0;
    } else {
        const double left = controls.Left(kBanner);
        controls.SetLeft(kBanner, TruncateToInt32(left + kStep));
        const double moved = controls.Left(kBanner);
        const double width = controls.Width(kBanner);
        const double bound = static_cast<double>(controls.ClientWidth()) - kMargin;
        if (Greater(moved + width, bound)) BannerMovingLeft = 1;
    }
}

void StopMarquee(MainWindowControls& controls) {
    // For the rest of the run; the banner stays where it is and keeps its direction.
    controls.SetTimerPeriod(ControlId::时钟官网, 0);
}

void OpenHomePage(Shell& shell) {
    ShellOpen(shell, HomePageAddress(), nullptr);
}

void OpenLinkAddress(MainWindowControls& controls, Shell& shell) {
    ShellOpen(shell, controls.WebAddress(ControlId::链接软件主页), nullptr);
}

void ShellOpen(Shell& shell, const Text& target, const Text* parameters) {
    const Text noDirectory;
    // A page that cannot be opened shows nothing and changes nothing: the user simply tries
    // again, so the shell's result is of no use here.
    (void)shell.Execute(target, parameters, &noDirectory, kShowNormal);
}
