/*
 * Declares the effects that weapons spawn when fired or on impact.
 */
#pragma once

namespace Roviraz {

class Template;

const Template& HitSparksTemplate();
const Template& MuzzleBlastTemplate();
const Template& FlyingDartTemplate();
const Template& StuckDartTemplate();

} // namespace Roviraz
