// Addresses of outside parties are settings, never built in: the desktop build
// ships with all of them empty, and every caller handles "not configured".
export interface DataSettings {
  /** Base address of the product's web service; requests go to base + "/api/...". Empty: no service. */
  serviceBase: string;
  /** The product's web address used in share links. Empty: the page's own origin. */
  productAddress: string;
  /** Picture address template for artifact pieces; "{set}" and "{slot}" are replaced. Empty: no pictures. */
  artifactPictureTemplate: string;
  /** Workers a long computation is shared among; 0: one per core (at most 8). */
  computeWorkers: number;
}

export const settings: DataSettings = {
  serviceBase: "",
  productAddress: "",
  artifactPictureTemplate: "",
  computeWorkers: 0,
};

export function configureSettings(values: Partial<DataSettings>): void {
  Object.assign(settings, values);
}
