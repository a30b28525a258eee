/*
 * Sorts screens into phones and tablets by diagonal and side ratio; the calls that read the live
 * screen and its density pass them to the calls that only compute.
 */
#include "ads/device_type_checker.hpp"

#include <algorithm>
#include <cmath>

#include "ads/ad_backends.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace Roviraz {

float DeviceTypeChecker::DiagonalInches(float widthPixels, float heightPixels, float dotsPerInch) {
    // A density of 0 makes the diagonal infinite, so that only the shape decides.
    const float width = widthPixels / dotsPerInch;
    const float height = heightPixels / dotsPerInch;
    return std::sqrt(width * width + height * height);
}

DeviceTypeChecker::ENUM_Device_Type DeviceTypeChecker::TypeOf(float widthPixels, float heightPixels,
                                                              float dotsPerInch) {
    const int longSide = static_cast<int>(std::max(widthPixels, heightPixels));
    // At least 1, so that a screen reported with a zero side can't cause a division by zero.
    const int shortSide = std::max(1, static_cast<int>(std::min(widthPixels, heightPixels)));
    // Integer division drops the fraction: 2340 by 1080 gives 2, a phone at any density, while
    // 1920 by 1080 gives 1 and leaves the choice to the diagonal, about 5.5 inches at 400 dots per
    // inch.
    const int ratio = longSide / shortSide;
    const float diagonal = DiagonalInches(widthPixels, heightPixels, dotsPerInch);
    return diagonal <= 6.5f || ratio >= 2 ? ENUM_Device_Type::Phone : ENUM_Device_Type::Tablet;
}

float DeviceTypeChecker::DeviceDiagonalSizeInInches() {
    const Vec2 screen = PerWorld<Input>().ScreenSize();
    return DiagonalInches(screen.x, screen.y, PerWorld<AdBackends>().device->ScreenDotsPerInch());
}

DeviceTypeChecker::ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
    const Vec2 screen = PerWorld<Input>().ScreenSize();
    return TypeOf(screen.x, screen.y, PerWorld<AdBackends>().device->ScreenDotsPerInch());
}

} // namespace Roviraz
