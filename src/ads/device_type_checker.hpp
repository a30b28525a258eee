#pragma once

namespace Roviraz {

/// Tells a phone from a tablet by the screen's physical size and shape.
class DeviceTypeChecker {
public:
    enum class ENUM_Device_Type { Tablet, Phone, other };

    static ENUM_Device_Type GetDeviceType();
    static float DeviceDiagonalSizeInInches();
    /// For screens that a test describes.
    static ENUM_Device_Type TypeOf(float widthPixels, float heightPixels, float dotsPerInch);
    static float DiagonalInches(float widthPixels, float heightPixels, float dotsPerInch);
};

} // namespace Roviraz
