#pragma once

#include <stdexcept>
#include <string>

// A picture that cannot be had: a file that is missing, unreadable, truncated or not a picture,
// or a name the image list does not hold. The message says which.
class TchybaObrazka : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
