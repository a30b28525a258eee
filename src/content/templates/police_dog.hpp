#pragma once

namespace Roviraz {

class Catalog;
class Template;

/// Cupcake, the officers' shepherd, as its kennel spawns it.
const Template& PoliceDogTemplate();
/// A yelp where the dog was hurt, made on each peer and gone once it has played.
const Template& DogHurtAudioTemplate();

void AddPoliceDogTemplates(Catalog& catalog);

} // namespace Roviraz
