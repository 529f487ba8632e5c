#pragma once
// Elements named by ids instead of pointers, so a step finds its element again after the tree
// changed around it. Element ids are unique within a site (a copied site file keeps them; only
// the site gets a new id), so a reference names the site too.

#include "uModel.h"

struct TElementRef {
  QString SiteId;  // a site's own reference has its id here and in Id
  QString Id;

  bool operator==(const TElementRef&) const = default;
  bool IsEmpty() const { return Id.isEmpty(); }
};

// Empty for the project and for elements outside any site.
TElementRef RefOf(const TDocNode& n);
// The element in the tree below root, or nullptr when its site or the element is gone.
TDocNode* Resolve(TDocNode& root, const TElementRef& ref);

template <typename T>
T* ResolveAs(TDocNode& root, const TElementRef& ref) {
  return dynamic_cast<T*>(Resolve(root, ref));
}

// The device's port with that number (from 1), or nullptr.
TPort* ResolvePort(TDocNode& root, const TElementRef& device, int number);
